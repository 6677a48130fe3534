-- The host's movement routines: a movement booked and taken back as the
-- ERP does it; the day balances follow through the movement's triggers.

-- The key is the next after the greatest: movements booked at once take
-- turns until commit.
create or replace function public.inclui_movimento(
    p_conta double precision, p_especie text, p_historico double precision, p_documento text,
    p_data timestamp, p_valor double precision)
returns bigint language plpgsql as $$
declare
    v_movimento bigint;
begin
    perform pg_advisory_xact_lock(hashtext('orvex_fin.movimento_bancario'));
    select coalesce(max(sequencial_movimento_bancario), 0) + 1 into v_movimento
      from orvex_fin.movimento_bancario;
    insert into orvex_fin.movimento_bancario
           (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,
            codigo_historico, documento, situacao, data, valor)
    values (v_movimento, p_conta, p_especie, p_historico, nullif(p_documento, ''), 'A',
            p_data::date, round(p_valor::numeric, 2));
    return v_movimento;
end;
$$;

create or replace function public.exclui_movimento(p_movimento double precision)
returns void language plpgsql as $$
declare
    v_movimento bigint := p_movimento;
    v_situacao varchar(1);
begin
    select situacao into v_situacao from orvex_fin.movimento_bancario
     where sequencial_movimento_bancario = v_movimento for update;
    if not found then
        raise exception 'ORVEX-20406: movimento bancario % inexistente', v_movimento;
    end if;
    if v_situacao = 'C' then
        raise exception 'ORVEX-20407: movimento bancario % conciliado nao pode ser excluido',
            v_movimento;
    end if;
    delete from orvex_fin.movimento_bancario where sequencial_movimento_bancario = v_movimento;
end;
$$;

create or replace function public.get_no_insert_movimento() returns integer
language sql stable as $$
    select no_insert_movimento from orvex.direito_movimento_usuario
     where upper(usuario) = upper(usuario())
$$;
