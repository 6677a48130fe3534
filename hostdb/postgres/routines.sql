-- Basic routines of the host, called by unqualified names from schema
-- public. Procedures are functions returning void.

create function public.sysdate() returns timestamp language sql volatile as $$
    select date_trunc('second', clock_timestamp())::timestamp
$$;

create function public.usuario() returns text language sql stable as $$
    select session_user::text
$$;

-- The day of a date or date-time. The text form takes untyped parameters,
-- which would otherwise be ambiguous between the date and number forms.
create function public.trunc(p_data date) returns date language sql immutable as $$
    select p_data
$$;
create function public.trunc(p_data timestamp) returns date language sql immutable as $$
    select p_data::date
$$;
create function public.trunc(p_data text) returns date language sql stable as $$
    select p_data::timestamp::date
$$;

-- Current company of this connection.
create function public.set_empresa(p_empresa numeric) returns void language sql as $$
    select set_config('orvex.empresa', coalesce(trunc(p_empresa)::bigint::text, ''), false)
$$;

create function public.get_empresa() returns bigint language sql stable as $$
    select nullif(current_setting('orvex.empresa', true), '')::bigint
$$;

-- Rights of the connected user; no row gives null (allowed).
create function public.get_no_insert() returns integer language sql stable as $$
    select no_insert from orvex.direito_usuario where upper(usuario) = upper(usuario())
$$;
create function public.get_no_update() returns integer language sql stable as $$
    select no_update from orvex.direito_usuario where upper(usuario) = upper(usuario())
$$;
create function public.get_no_delete() returns integer language sql stable as $$
    select no_delete from orvex.direito_usuario where upper(usuario) = upper(usuario())
$$;

-- A user without rows in orvex.empresa_usuario may use every company that
-- exists; a user with rows only those.
create function public.permissao_empresa(p_empresa numeric) returns integer
language sql stable as $$
    select case
        when not exists (select 1 from orvex_fis.empresa where codigo_empresa = p_empresa) then 0
        when not exists (select 1 from orvex.empresa_usuario
                          where upper(usuario) = upper(usuario())) then 1
        when exists (select 1 from orvex.empresa_usuario
                      where upper(usuario) = upper(usuario()) and codigo_empresa = p_empresa) then 1
        else 0 end
$$;

-- The digits of a text; null when there are none.
create function public.so_numero(p_texto text) returns text language sql immutable as $$
    select nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- The first pattern (by ordem) that the text contains, without regard to
-- case, gives the wording; without one, the text itself minus driver noise.
create function public.mensagem_erro(p_texto text) returns text language plpgsql stable as $$
declare
    v_mensagem text;
    v_linha    text;
    v_saida    text[] := '{}';
begin
    if p_texto is null then
        return null;
    end if;
    select mensagem into v_mensagem
      from orvex.mensagem_erro_padrao
     where position(lower(padrao) in lower(p_texto)) > 0
     order by ordem
     limit 1;
    if found then
        return v_mensagem;
    end if;
    foreach v_linha in array regexp_split_to_array(p_texto, E'\n') loop
        continue when v_linha ~ '^\s*(CONTEXT:|DETAIL:|HINT:|QUERY:|STATEMENT:|LINE [0-9]+:|PL/pgSQL function|SQL statement|SQL function|\^\s*$)';
        v_linha := regexp_replace(v_linha, '^\s*(ERROR|FATAL):\s*', '');
        v_linha := regexp_replace(v_linha, '\s*(QPSQL: |QSQLITE: )?(Unable to [A-Za-z ]+|Parameter count mismatch)$', '');
        v_linha := regexp_replace(v_linha, '\s*\([0-9A-Z]{5}\)$', '');
        v_linha := btrim(v_linha, E' \t\r\n\f\v');
        if v_linha <> '' then
            v_saida := v_saida || v_linha;
        end if;
    end loop;
    return array_to_string(v_saida, E'\n');
end
$$;

-- Moves what the accounting has pending into the table the inconsistency
-- window lists.
create function public.grava_inconsistencia() returns void language sql as $$
    insert into orvex_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from orvex_fis.inconsistencia_pendente;
    delete from orvex_fis.inconsistencia_pendente;
$$;

create function public.zera_inconsistencia() returns void language sql as $$
    delete from orvex_fis.inconsistencia_pendente;
$$;

create function public.possui_filhos(p_conta numeric) returns integer language sql stable as $$
    select case when exists (select 1 from orvex_fis.conta_contabil
                              where codigo_conta_contabil_pai = p_conta) then 1 else 0 end
$$;

-- Text-bound dates arrive as dd/mm/yyyy.
create function public.set_nls_parameters() returns void language sql as $$
    select set_config('datestyle', 'ISO, DMY', false);
$$;
