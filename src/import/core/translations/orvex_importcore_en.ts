<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>importcore</name>
    <message>
        <source>O valor %1 excede o limite de %2!</source>
        <translation>The amount %1 exceeds the limit of %2!</translation>
    </message>
    <message>
        <source>A soma dos valores do arquivo excede o limite!</source>
        <translation>The sum of the file&apos;s amounts exceeds the limit!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid numeric value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
    <message>
        <source>Estrutura do arquivo inválida!</source>
        <translation>Invalid file structure!</translation>
    </message>
    <message>
        <source>Não existe dados para o período selecionado.! </source>
        <translation>There is no data for the selected period!</translation>
    </message>
    <message>
        <source>Informe o histórico do extrato.</source>
        <translation>Enter the statement&apos;s history text.</translation>
    </message>
    <message>
        <source>Informe o histórico bancário de crédito ou o de débito.</source>
        <translation>Enter the credit or the debit bank history.</translation>
    </message>
    <message>
        <source>Histórico bancário %1 não cadastrado.</source>
        <translation>Bank history %1 is not registered.</translation>
    </message>
    <message>
        <source>Já existe uma regra ativa (%1) para o histórico &quot;%2&quot; do banco %3.</source>
        <translation>An active rule (%1) already exists for the history &quot;%2&quot; of bank %3.</translation>
    </message>
    <message>
        <source>Arquivo Inválido! Código do Banco não Confere!</source>
        <translation>Invalid file! The bank code does not match!</translation>
    </message>
    <message>
        <source>Verificar se o banco informado no arquivo é o 237 - Bradesco. </source>
        <translation>Check that the bank given in the file is 237 - Bradesco. </translation>
    </message>
    <message>
        <source>Verificar se o banco informado no arquivo é o 637 - Sofisa. </source>
        <translation>Check that the bank given in the file is 637 - Sofisa. </translation>
    </message>
    <message>
        <source>A Conta Corrente informada na tela é diferente da que está no arquivo (%1)!</source>
        <translation>The current account given on the screen differs from the one in the file (%1)!</translation>
    </message>
    <message>
        <source>Voltar na tela principal e informar a Conta Corrente correta. </source>
        <translation>Go back to the main screen and enter the correct current account. </translation>
    </message>
    <message>
        <source>Agência não configurada no Sistema!</source>
        <translation>Agency not set up in the system!</translation>
    </message>
    <message>
        <source>Cadastrar a Agência %1 no Cadastro de Agência. </source>
        <translation>Register agency %1 in the agency register. </translation>
    </message>
    <message>
        <source>Conta Corrente não configurada no Sistema!</source>
        <translation>Current account not set up in the system!</translation>
    </message>
    <message>
        <source>Cadastrar a Conta Corrente %1 no Cadastro de Conta Corrente. </source>
        <translation>Register current account %1 in the current account register. </translation>
    </message>
    <message>
        <source>Histórico Bancário não configurado no Sistema!</source>
        <translation>Bank history not set up in the system!</translation>
    </message>
    <message>
        <source>Cadastrar o Histórico Bancário Correspondente de %1 no Cadastro de Bancos na Guia Extrato Bancário, para o histórico %2 e Banco %3. </source>
        <translation>Register the matching %1 bank history in the bank register, Bank statement tab, for the history %2 and bank %3. </translation>
    </message>
    <message>
        <source>Espécie de Movimento Inválida!</source>
        <translation>Invalid movement species!</translation>
    </message>
    <message>
        <source>A Espécie de Movimento encontrada para o histórico %1 é %2. Esta não confere com a espécie %3 configurada no Sistema para o Histórico Correspondente %4. É necessário reconfigurar! </source>
        <translation>The movement species found for the history %1 is %2. It does not match the species %3 set up in the system for the matching history %4. It must be set up again! </translation>
    </message>
    <message>
        <source>Cadastrar o Histórico de %1 no Cadastro de Bancos na Guia Extrato Bancário para o campo %2, para o histórico %3  e Banco 237.  </source>
        <translation>Register the %1 history in the bank register, Bank statement tab, for the field %2, for the history %3  and bank 237.  </translation>
    </message>
    <message>
        <source>Cadastrar o Histórico de %1 no Cadastro de Bancos na Guia Extrato Bancário para o campo %2, para o histórico %3 e Banco %4. </source>
        <translation>Register the %1 history in the bank register, Bank statement tab, for the field %2, for the history %3 and bank %4. </translation>
    </message>
    <message>
        <source>Histórico Bancário de %1 não configurado no Sistema!</source>
        <translation>%1 bank history not set up in the system!</translation>
    </message>
    <message>
        <source>Processo Cancelado!
 ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) %1 conciliado(s). É Necessário Desfazer a Conciliação Manualmente. Por favor verifique!</source>
        <translation>Process cancelled!
 ATTENTION: this file holds entries of the reconciled day(s) %1. The reconciliation must be undone by hand. Please check!</translation>
    </message>
    <message>
        <source>Já Existe Extrato Bancário para essa Data e Conta!</source>
        <translation>A bank statement already exists for this date and account!</translation>
    </message>
    <message>
        <source>Excluir o Extrato existente para a data %1 e Conta %2.</source>
        <translation>Delete the existing statement for the date %1 and account %2.</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Já existe um Extrato Importado para a data %1 nesta mesma Conta Corrente! É necessário excluí-lo
para conseguir importa-lo novamete! Por favor, verifique!</source>
        <translation>An imported statement already exists for the date %1 on this same current account! It must be deleted
before it can be imported again! Please check!</translation>
    </message>
    <message>
        <source>Processo Cancelado!
%1</source>
        <translation>Process cancelled!
%1</translation>
    </message>
    <message>
        <source>Arquivo Importado com Sucesso! </source>
        <translation>File imported successfully!</translation>
    </message>
    <message>
        <source>Histórico Bancário Crédito</source>
        <translation>Credit bank history</translation>
    </message>
    <message>
        <source>Histórico Bancário Débito</source>
        <translation>Debit bank history</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agency</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Espécie de Movimento</source>
        <translation>Movement species</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>O arquivo não contém extrato da conta corrente selecionada!</source>
        <translation>The file holds no statement of the selected current account!</translation>
    </message>
    <message>
        <source>A Espécie de Movimento %1 não foi Cadastrada. Por favor, verifique!</source>
        <translation>The movement species %1 is not registered. Please check!</translation>
    </message>
    <message>
        <source>A conta &quot;%1&quot; do arquivo não é um número de conta válido!</source>
        <translation>The account &quot;%1&quot; of the file is not a valid account number!</translation>
    </message>
    <message>
        <source>Estrutura do Arquivo inválida! </source>
        <translation>Invalid file structure! </translation>
    </message>
    <message>
        <source>o arquivo termina dentro de %1, aberto na linha %2.</source>
        <translation>the file ends inside %1, opened on line %2.</translation>
    </message>
    <message>
        <source>comentário, seção CDATA, instrução ou declaração sem fim.</source>
        <translation>comment, CDATA section, instruction or declaration without an end.</translation>
    </message>
    <message>
        <source>o valor de %1 é longo demais.</source>
        <translation>the value of %1 is too long.</translation>
    </message>
    <message>
        <source>%1 aparece duas vezes na transação, com valores diferentes.</source>
        <translation>%1 appears twice in the transaction, with different values.</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; de &lt;DTPOSTED&gt; não é uma data válida.</source>
        <translation>the date &quot;%1&quot; of &lt;DTPOSTED&gt; is not a valid date.</translation>
    </message>
    <message>
        <source>o valor &quot;%1&quot; de &lt;TRNAMT&gt; não é um valor válido.</source>
        <translation>the amount &quot;%1&quot; of &lt;TRNAMT&gt; is not a valid amount.</translation>
    </message>
    <message>
        <source>a transação não tem &lt;%1&gt;.</source>
        <translation>the transaction has no &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Arquivo OFX inválido na linha %1, coluna %2: %3</source>
        <translation>Invalid OFX file at line %1, column %2: %3</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <source>O arquivo não contém o elemento &lt;OFX&gt;.</source>
        <translation>The file has no &lt;OFX&gt; element.</translation>
    </message>
    <message>
        <source>Linha %1.</source>
        <translation>Line %1.</translation>
    </message>
    <message>
        <source>Linha %1, coluna %2.</source>
        <translation>Line %1, column %2.</translation>
    </message>
    <message>
        <source>Arquivo Inexistente !</source>
        <translation>File not found!</translation>
    </message>
    <message>
        <source>O caminho informado é uma pasta, não um arquivo!</source>
        <translation>The path given is a folder, not a file!</translation>
    </message>
    <message>
        <source>O caminho informado não é um arquivo comum (pipe, dispositivo ou soquete)!</source>
        <translation>The path given is not a regular file (pipe, device or socket)!</translation>
    </message>
    <message>
        <source>O arquivo é grande demais para ser importado (limite de %1 MB)!</source>
        <translation>The file is too large to be imported (limit %1 MB)!</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo: %1</source>
        <translation>Could not read the file: %1</translation>
    </message>
    <message>
        <source>O arquivo está vazio!</source>
        <translation>The file is empty!</translation>
    </message>
    <message>
        <source>O arquivo não é um arquivo texto!</source>
        <translation>The file is not a text file!</translation>
    </message>
    <message>
        <source>O arquivo foi cortado ou alterado: solicitar ao banco um novo arquivo. </source>
        <translation>The file was cut short or altered: ask the bank for a new file. </translation>
    </message>
    <message>
        <source>Os totais de débito e crédito do arquivo não conferem com os lançamentos!</source>
        <translation>The file&apos;s debit and credit totals do not match its entries!</translation>
    </message>
    <message>
        <source>O extrato da linha %1 informa débitos de %2 e créditos de %3; os seus lançamentos somam débitos de %4 e créditos de %5. </source>
        <translation>The statement at line %1 declares debits of %2 and credits of %3; its entries add up to debits of %4 and credits of %5. </translation>
    </message>
    <message>
        <source>O saldo final informado no arquivo não confere com os lançamentos!</source>
        <translation>The closing balance declared in the file does not match its entries!</translation>
    </message>
    <message>
        <source>O extrato da linha %1 começa com saldo de %2; com créditos de %3 e débitos de %4 termina com %5, mas o arquivo informa saldo final de %6. </source>
        <translation>The statement at line %1 opens with a balance of %2; with credits of %3 and debits of %4 it closes at %5, but the file declares a closing balance of %6. </translation>
    </message>
    <message>
        <source>Saldo inicial do arquivo não confere com o saldo final do extrato anterior!</source>
        <translation>The file&apos;s opening balance does not match the previous statement&apos;s closing balance!</translation>
    </message>
    <message>
        <source>O extrato de %1 terminou com saldo de %2 e o arquivo começa o dia %3 com saldo de %4. Verificar se falta o arquivo de algum dia ou se o banco corrigiu o saldo. </source>
        <translation>The statement of %1 closed with a balance of %2 and the file opens %3 with a balance of %4. Check whether a day&apos;s file is missing or the bank corrected the balance. </translation>
    </message>
    <message>
        <source>exato</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>prefixo</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data entre %2 e %3</source>
        <translation>&apos;%1&apos; is not a date between %2 and %3</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; de &lt;DTPOSTED&gt; não está entre %2 e %3.</source>
        <translation>the date &quot;%1&quot; of &lt;DTPOSTED&gt; is not between %2 and %3.</translation>
    </message>
    <message>
        <source>%1 já importado: %2 lançamentos</source>
        <translation>%1 already imported: %2 entries</translation>
    </message>
    <message>
        <source>Arquivo já importado</source>
        <translation>File already imported</translation>
    </message>
    <message>
        <source>Os arquivos FEBRABAN 240 do banco %1 trazem o histórico nas colunas %2 a %3 (o leiaute geral lê de %4 a %5): escreva as regras sobre o texto como o banco o envia.</source>
        <translation>FEBRABAN 240 files of bank %1 carry the history in columns %2 to %3 (the general layout reads %4 to %5): write the rules on the text as the bank sends it.</translation>
    </message>
    <message>
        <source>Não foi possível reconhecer o layout do arquivo (FEBRABAN de 240 colunas, TXT de 200 colunas, OFX, camt.053 ou MT940).</source>
        <translation>Could not recognise the file&apos;s layout (240-column FEBRABAN, 200-column TXT, OFX, camt.053 or MT940).</translation>
    </message>
    <message>
        <source>O arquivo não é um extrato camt.053 ou camt.052 (ISO 20022).</source>
        <translation>The file is not a camt.053 or camt.052 statement (ISO 20022).</translation>
    </message>
    <message>
        <source>Data inválida: &quot;%1&quot;.</source>
        <translation>Invalid date: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Valor inválido: &quot;%1&quot;.</source>
        <translation>Invalid amount: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Indicador de débito ou crédito inválido: &quot;%1&quot;.</source>
        <translation>Invalid debit or credit indicator: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Saldo sem valor.</source>
        <translation>Balance without an amount.</translation>
    </message>
    <message>
        <source>Lançamento sem valor.</source>
        <translation>Entry without an amount.</translation>
    </message>
    <message>
        <source>Lançamento sem data.</source>
        <translation>Entry without a date.</translation>
    </message>
    <message>
        <source>Extrato sem a identificação da conta (IBAN ou outra).</source>
        <translation>Statement without the account&apos;s identification (IBAN or other).</translation>
    </message>
    <message>
        <source>O arquivo camt não é um XML bem formado.</source>
        <translation>The camt file is not well-formed XML.</translation>
    </message>
    <message>
        <source>Saldo inválido no campo :%1:.</source>
        <translation>Invalid balance in field :%1:.</translation>
    </message>
    <message>
        <source>Data de lançamento inválida: &quot;%1&quot;.</source>
        <translation>Invalid entry date: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Indicador de débito ou crédito inválido no campo :61:.</source>
        <translation>Invalid debit or credit mark in field :61:.</translation>
    </message>
    <message>
        <source>Extrato sem o campo :25: (conta).</source>
        <translation>Statement without field :25: (account).</translation>
    </message>
    <message>
        <source>Campo :%1: fora de um extrato.</source>
        <translation>Field :%1: outside a statement.</translation>
    </message>
    <message>
        <source>Linha fora de um campo do MT940.</source>
        <translation>Line outside an MT940 field.</translation>
    </message>
    <message>
        <source>O arquivo não é um extrato MT940.</source>
        <translation>The file is not an MT940 statement.</translation>
    </message>
    <message>
        <source>O arquivo é um extrato parcial do dia (camt.052 ou MT942): seus valores ainda podem mudar.</source>
        <translation>The file is an intraday statement (camt.052 or MT942): its figures may still change.</translation>
    </message>
    <message>
        <source>A conta corrente selecionada não tem a identificação para extratos camt e MT940 (IBAN ou outra). Informe-a no cadastro da conta.</source>
        <translation>The selected account has no identification for camt and MT940 statements (IBAN or other). Enter it in the account&apos;s register.</translation>
    </message>
    <message>
        <source>Importe o extrato final do dia quando o banco o enviar.</source>
        <translation>Import the day&apos;s final statement when the bank sends it.</translation>
    </message>
</context>
</TS>
